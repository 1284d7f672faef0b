-- The payable settlement window as an item of the main module's menu
-- catalogue: its rights (Excluir is the cancelling of a settlement) are
-- granted on it from the user manager, and the title form and the portfolio
-- read them by its name. An item the catalogue already has is left alone.
INSERT INTO MENUS (ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM) SELECT 'KVMARLO', 'Baixa de Títulos a Pagar', 'FrmBaixaFornecedor', 1, '999', '072', '000', '000', '000', '000', 'S', 'FRMBAIXAFORNECEDOR' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' AND UPPER(ME_NOME) = 'FRMBAIXAFORNECEDOR');
