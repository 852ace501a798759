object Form1: TForm1
  Left = -12
  Caption = 'KTR - ZELTA GAME'
  BorderIcons = [biSystemMenu]
  Font.Style = [fsBold, fsItalic]
  Color = clSilver
  Tag = $7F
  Hint = 'it''s' + ' ' +
    'VERS'#195'O'#$C3'O '#13#10
  Lines.Strings = (
    'line one '
    ''
    'it''s two')
  object Image1: TImage
    Picture.Bitmap = 'ball_red.bmp'
    Anchors = []
  end
  object Panel1: TPanel
    object Edit1: TEdit
      Text = 'ÁÉÇ ção'
    end
  end
end
