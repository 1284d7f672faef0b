-- Banks, bank accounts, movements and the saved daily balances.

-- Banks, by their clearing code.
CREATE TABLE BANCOS (
    BC_CODIGO                      INTEGER NOT NULL,
    BC_DESCRICAO                   VARCHAR(40),
    BC_NUMEROARQUIVO               INTEGER,
    BC_IMAGEM                      BLOB SUB_TYPE 0,
    CONSTRAINT PK_BANCOS PRIMARY KEY (BC_CODIGO)
);

-- The rest of the bank account row.
ALTER TABLE CONTAS
    ADD BC_CODIGO                      INTEGER,
    ADD CT_AGENCIA                     VARCHAR(6),
    ADD CT_AGENCIADIG                  VARCHAR(1),
    ADD CT_APELIDO_AGENCIA             VARCHAR(40),
    ADD CT_CONTA                       VARCHAR(10),
    ADD CT_DIG                         VARCHAR(2),
    ADD CT_CONTACOMPLETA               VARCHAR(15),
    ADD CT_TIPO                        VARCHAR(1),
    ADD CT_RELACAO                     VARCHAR(3),
    ADD CT_CTCTB                       VARCHAR(5),
    ADD CT_CARTEIRA                    VARCHAR(4),
    ADD CT_NOSSONUMERO                 INTEGER,
    ADD CT_CODEMPRESABANCO             VARCHAR(20),
    ADD LT_CODIGO                      INTEGER,
    ADD CT_LAYOUT_COBREBEMX            VARCHAR(50),
    ADD CT_NUMCHEQUE                   VARCHAR(10);

CREATE GENERATOR BANCOMOV;

-- Bank movements. MB_TIPO 'D' money in (added to balances), 'C' money out
-- (subtracted); MB_VALOR is always positive. MB_DATAEFETIVA is the clearing
-- date, null while pending. Keys: the generator BANCOMOV (through SP_BANCOMOV).
-- No form keeps this table yet: the columns its readers use.
CREATE TABLE BANCOMOV (
    MB_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    CT_REGISTRO                    INTEGER,
    MB_TIPO                        VARCHAR(1),
    MB_DATALACTO                   DATE,
    MB_DATAEFETIVA                 DATE,
    MB_EFETIVADO                   VARCHAR(1) DEFAULT 'N',
    MB_VALOR                       NUMERIC(15,4),
    MB_DOCUMENTO                   VARCHAR(12),
    MB_HISTORICO                   VARCHAR(40),
    RE_REGISTRO                    INTEGER,
    DS_REGISTRO                    INTEGER,
    TP_REGISTRO                    INTEGER,
    MB_ORIGEM                      VARCHAR(1) DEFAULT 'L',
    MB_TRANSF                      VARCHAR(10),
    MB_CHEQUE_CANCELADO            VARCHAR(1),
    US_REGISTRO                    INTEGER,
    CONSTRAINT PK_BANCOMOV PRIMARY KEY (MB_REGISTRO)
);

CREATE INDEX IX_BANCOMOV_CONTA ON BANCOMOV (CT_REGISTRO, MB_DATAEFETIVA);

CREATE GENERATOR GEN_BANCOSLD;

-- Saved balances of an account at the start of a day: SB_VLRREAL cleared,
-- SB_VLRVINCULADO pending.
CREATE TABLE BANCOSLD (
    SB_REGISTRO                    INTEGER NOT NULL,
    CT_REGISTRO                    INTEGER,
    SB_DATA                        DATE,
    SB_VLRREAL                     NUMERIC(15,4),
    SB_VLRVINCULADO                NUMERIC(15,4),
    CONSTRAINT PK_BANCOSLD PRIMARY KEY (SB_REGISTRO)
);

CREATE INDEX IX_BANCOSLD_CONTA ON BANCOSLD (CT_REGISTRO, SB_DATA);

-- Bank movements with their account's code and company.
CREATE VIEW VW_BANCOMOV AS
SELECT M.*, C.CT_CODIGO, C.CECODEMP AS CT_CECODEMP
  FROM BANCOMOV M
  LEFT JOIN CONTAS C ON C.CT_REGISTRO = M.CT_REGISTRO;

SET TERM ^ ;

CREATE PROCEDURE SP_BANCOMOV
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(BANCOMOV, 1);
    SUSPEND;
END^

CREATE TRIGGER TBI_BANCOMOV FOR BANCOMOV
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.MB_REGISTRO IS NULL OR NEW.MB_REGISTRO = 0) THEN
        NEW.MB_REGISTRO = GEN_ID(BANCOMOV, 1);
END^

CREATE TRIGGER TBI_BANCOSLD FOR BANCOSLD
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.SB_REGISTRO IS NULL OR NEW.SB_REGISTRO = 0) THEN
        NEW.SB_REGISTRO = GEN_ID(GEN_BANCOSLD, 1);
END^

SET TERM ; ^
