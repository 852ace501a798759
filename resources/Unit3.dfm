object Form3: TForm3
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'CRIADO POR EQUIPE KTR'
  ClientHeight = 365
  ClientWidth = 379
  Color = clBlack
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  FormStyle = fsStayOnTop
  Position = poScreenCenter
  object Label1: TLabel
    Left = 0
    Top = 0
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = ''
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
  end
  object Label2: TLabel
    Left = 0
    Top = 14
    Width = 379
    Height = 24
    Alignment = taCenter
    AutoSize = False
    Caption = 'KTR - ZELTA GAME'
    Font.Color = clWhite
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = [fsBold]
  end
  object Label3: TLabel
    Left = 0
    Top = 38
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = ''
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
  end
  object Label4: TLabel
    Left = 0
    Top = 52
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = 'JANEIRO DE 2001 - ZELTÓPOLIS'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
  end
  object Label5: TLabel
    Left = 0
    Top = 66
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = ''
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
  end
  object Label6: TLabel
    Left = 0
    Top = 80
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = 'VERSÃO 1.0 - GAME DESENVOLVIDO PARA WINDOWS'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
  end
  object Label7: TLabel
    Left = 0
    Top = 94
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = ''
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
  end
  object Label8: TLabel
    Left = 0
    Top = 108
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = 'TESTES REALIZADOS EM WINDOWS 95, 98, 98SE E MILENIUM'
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
  end
  object Label9: TLabel
    Left = 0
    Top = 122
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = ''
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
  end
  object Image1: TImage
    Left = 0
    Top = 136
    Width = 379
    Height = 143
    Center = True
    Picture.Bitmap = 'portrait.bmp'
  end
  object Label10: TLabel
    Left = 0
    Top = 351
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = ''
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = [fsBold]
  end
  object Label11: TLabel
    Left = 0
    Top = 329
    Width = 379
    Height = 22
    Alignment = taCenter
    AutoSize = False
    Caption = 'CONTATO: KTR@ZELTA.INVALID'
    Font.Color = clWhite
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = [fsBold]
  end
  object Label12: TLabel
    Left = 0
    Top = 315
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = ''
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = [fsBold]
  end
  object Label13: TLabel
    Left = 0
    Top = 293
    Width = 379
    Height = 22
    Alignment = taCenter
    AutoSize = False
    Caption = 'CRIADO POR EQUIPE KTR'
    Font.Color = clWhite
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = [fsBold]
  end
  object Label14: TLabel
    Left = 0
    Top = 279
    Width = 379
    Height = 14
    Alignment = taCenter
    AutoSize = False
    Caption = ''
    Font.Color = clWhite
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = [fsBold]
  end
end
