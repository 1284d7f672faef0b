-- The billing detail report as an item of the main module's menu catalogue
-- under "Outras rotinas"; an item the catalogue already has for the same
-- form is left as it is.

INSERT INTO MENUS (ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM) SELECT 'KVMARLO', 'Detalhamento do Faturamento', 'MNUFMRELFATURAMENTOGERAL', 2, '999', '440', '000', '000', '000', '000', 'S', 'FMRELFATURAMENTOGERAL' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' AND UPPER(ME_NOME_FORM) = 'FMRELFATURAMENTOGERAL');
