object Form2: TForm2
  Left = 0
  Top = 0
  Width = 509
  Height = 287
  AutoScroll = True
  Caption = 'AJUDA - KTR ZELTA GAME - 1.0'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnCreate = FormCreate
  object Memo1: TMemo
    Left = 10
    Top = 10
    Width = 481
    Height = 201
    Lines.Strings = (
      'Organize os números: 1, 2, 3, 4, 6, 7, 8 E 9 nos campos disponíveis, de forma que a '
      'soma de três casas em qualquer posição (horizontais, verticais e diagonais) resulte em 15.'
      ''
      'Coloque os números em qualquer posição e clique no botão "SOMAR", para verificar'
      'se está correto.'
      ''
      'As bolinhas na cor vermelha representam que a soma da linha correspondente não é igual a 15.'
      'As bolinhas na cor verde representam que a soma da linha correspondente é igual a 15.'
      'As bolinhas na cor azul representam que você venceu o jogo.'
      ''
      'Para voltar o jogo ao início clique no botão "REINICIAR".'
      ''
      ''
      'KTR - ZELTA GAME - 1.0')
    TabOrder = 0
    Visible = False
  end
  object Label1: TLabel
    Left = 10
    Top = 10
    Width = 32
    Height = 13
    Caption = 'Label1'
  end
  object Button1: TButton
    Left = 190
    Top = 220
    Width = 101
    Height = 31
    Caption = 'FECHAR'
    TabOrder = 1
    OnClick = Button1Click
  end
end
