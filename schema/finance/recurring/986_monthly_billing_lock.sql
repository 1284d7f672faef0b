-- One row per company and month a billing run has generated. The run writes
-- its row first, inside its transaction, so a second run of the same
-- company and month waits on that row and stops instead of deleting and
-- writing the month's invoices beside the first.
CREATE TABLE FIXOS_GERACAO (
    CECODEMP   VARCHAR(4) NOT NULL,
    GM_ANO     SMALLINT NOT NULL,
    GM_MES     SMALLINT NOT NULL,
    GM_DATA    TIMESTAMP,
    CONSTRAINT PK_FIXOS_GERACAO PRIMARY KEY (CECODEMP, GM_ANO, GM_MES)
);

-- The billing run's window in the main module's menu catalogue.
INSERT INTO MENUS (ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, ME_NIVEL1, ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM) SELECT 'KVMARLO', 'Gerar Fixos Mensais', 'MNUFRMGERAFIXOMENSAL', 1, '999', '326', '000', '000', '000', '000', 'S', 'FRMGERAFIXOMENSAL' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM MENUS WHERE ME_SISTEMA = 'KVMARLO' AND UPPER(ME_NOME_FORM) = 'FRMGERAFIXOMENSAL');
