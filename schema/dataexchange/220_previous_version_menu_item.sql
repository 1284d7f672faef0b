-- The migration from the previous version (with its transport register
-- import) as an item of the main module's menu catalogue. An item the
-- catalogue already has for the window is left alone.
INSERT INTO MENUS (ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM) SELECT 'KVMARLO', 'Integração da Versão Anterior', 'MNUFRMVERSAOANTERIOR', 1, '999', '570', '000', '000', '000', '000', 'S', 'FRMVERSAOANTERIOR' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' AND UPPER(ME_NOME_FORM) = 'FRMVERSAOANTERIOR');
