object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'KTR - ZELTA GAME'
  ClientHeight = 258
  ClientWidth = 141
  Color = clSilver
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnCreate = FormCreate
  object Image1: TImage
    Left = 10
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image2: TImage
    Left = 30
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image3: TImage
    Left = 60
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image4: TImage
    Left = 90
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image5: TImage
    Left = 110
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image6: TImage
    Left = 110
    Top = 30
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image7: TImage
    Left = 110
    Top = 60
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image8: TImage
    Left = 110
    Top = 90
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image9: TImage
    Left = 110
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image10: TImage
    Left = 90
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image11: TImage
    Left = 60
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image12: TImage
    Left = 30
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image13: TImage
    Left = 10
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image14: TImage
    Left = 10
    Top = 90
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image15: TImage
    Left = 10
    Top = 60
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image16: TImage
    Left = 10
    Top = 30
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_red.bmp'
    Visible = False
  end
  object Image17: TImage
    Left = 10
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image18: TImage
    Left = 30
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image19: TImage
    Left = 60
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image20: TImage
    Left = 90
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image21: TImage
    Left = 110
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image22: TImage
    Left = 110
    Top = 30
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image23: TImage
    Left = 110
    Top = 60
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image24: TImage
    Left = 110
    Top = 90
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image25: TImage
    Left = 110
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image26: TImage
    Left = 90
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image27: TImage
    Left = 60
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image28: TImage
    Left = 30
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image29: TImage
    Left = 10
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image30: TImage
    Left = 10
    Top = 90
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image31: TImage
    Left = 10
    Top = 60
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image32: TImage
    Left = 10
    Top = 30
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_green.bmp'
    Visible = False
  end
  object Image33: TImage
    Left = 60
    Top = 60
    Width = 21
    Height = 19
    AutoSize = True
    Picture.Bitmap = 'centre.bmp'
  end
  object Image34: TImage
    Left = 10
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image35: TImage
    Left = 30
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image36: TImage
    Left = 60
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image37: TImage
    Left = 90
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image38: TImage
    Left = 110
    Top = 10
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image39: TImage
    Left = 110
    Top = 30
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image40: TImage
    Left = 110
    Top = 60
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image41: TImage
    Left = 110
    Top = 90
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image42: TImage
    Left = 110
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image43: TImage
    Left = 90
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image44: TImage
    Left = 60
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image45: TImage
    Left = 30
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image46: TImage
    Left = 10
    Top = 110
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image47: TImage
    Left = 10
    Top = 90
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image48: TImage
    Left = 10
    Top = 60
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Image49: TImage
    Left = 10
    Top = 30
    Width = 21
    Height = 21
    Center = True
    Picture.Bitmap = 'ball_blue.bmp'
    Visible = False
  end
  object Button1: TButton
    Left = 10
    Top = 140
    Width = 121
    Height = 41
    Caption = 'SOMAR'
    Font.Style = [fsBold]
    TabOrder = 0
    OnClick = Button1Click
  end
  object Edit1: TEdit
    Left = 30
    Top = 30
    Width = 21
    Height = 21
    CharCase = ecUpperCase
    Color = clWindow
    Ctl3D = False
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 1
  end
  object Edit2: TEdit
    Left = 60
    Top = 30
    Width = 21
    Height = 21
    CharCase = ecUpperCase
    Color = clWindow
    Ctl3D = False
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 2
  end
  object Edit3: TEdit
    Left = 90
    Top = 30
    Width = 21
    Height = 21
    CharCase = ecUpperCase
    Color = clWindow
    Ctl3D = False
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 3
  end
  object Edit4: TEdit
    Left = 30
    Top = 60
    Width = 21
    Height = 21
    CharCase = ecUpperCase
    Color = clWindow
    Ctl3D = False
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 4
  end
  object Edit5: TEdit
    Left = 90
    Top = 60
    Width = 21
    Height = 21
    CharCase = ecUpperCase
    Color = clWindow
    Ctl3D = False
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 5
  end
  object Edit6: TEdit
    Left = 30
    Top = 90
    Width = 21
    Height = 21
    CharCase = ecUpperCase
    Color = clWindow
    Ctl3D = False
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 6
  end
  object Edit7: TEdit
    Left = 60
    Top = 90
    Width = 21
    Height = 21
    CharCase = ecUpperCase
    Color = clWindow
    Ctl3D = False
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 7
  end
  object Edit8: TEdit
    Left = 90
    Top = 90
    Width = 21
    Height = 21
    CharCase = ecUpperCase
    Color = clWindow
    Ctl3D = False
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 8
  end
  object Button2: TButton
    Left = 10
    Top = 190
    Width = 121
    Height = 21
    Caption = 'REINICIAR'
    TabOrder = 9
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 10
    Top = 210
    Width = 121
    Height = 21
    Caption = 'AJUDA'
    TabOrder = 10
    OnClick = Button3Click
  end
  object Button4: TButton
    Left = 10
    Top = 230
    Width = 121
    Height = 21
    Caption = 'SOBRE'
    TabOrder = 11
    OnClick = Button4Click
  end
end
