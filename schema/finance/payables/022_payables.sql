-- Title types, expense codes and payable titles.

CREATE GENERATOR GEN_TIPOS;

-- Title types of a company (how a title is paid or received); TP_PAGAMENTO
-- 1 normal clearing, 2 DOC, 3 TED.
CREATE TABLE TIPOS (
    TP_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    TP_CODIGO                      VARCHAR(4),
    TP_DESCRICAO                   VARCHAR(40),
    TP_PAGAMENTO                   INTEGER,
    TP_DIASVENCIMENTO              INTEGER,
    CONSTRAINT PK_TIPOS PRIMARY KEY (TP_REGISTRO)
);

CREATE GENERATOR GEN_DESPESAS;

-- Expense codes of the revenue/expense registry company: group DS_COD1 and
-- item DS_COD2, three digits each.
CREATE TABLE DESPESAS (
    DS_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    DS_COD1                        SMALLINT,
    DS_COD2                        SMALLINT,
    DS_DESC1                       VARCHAR(40),
    DS_DESC2                       VARCHAR(40),
    DS_CTDEB                       VARCHAR(5),
    DS_CTCRE                       VARCHAR(5),
    DS_CONTACOMPLETA               VARCHAR(15),
    DS_CONTACOMPLETACRED           VARCHAR(15),
    CONSTRAINT PK_DESPESAS PRIMARY KEY (DS_REGISTRO)
);

CREATE INDEX IX_DESPESAS_CODIGO ON DESPESAS (CECODEMP, DS_COD1, DS_COD2);

CREATE GENERATOR GEN_FORTITULOS;

-- Payable titles, one row per instalment.
CREATE TABLE FORTITULOS (
    TI_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    CFCODIGO                       INTEGER,
    NF_REGISTRO                    INTEGER,
    TP_REGISTRO                    INTEGER,
    OC_REGISTRO                    INTEGER,
    TI_PARCELATOTAL                INTEGER,
    CT_REGISTRO                    INTEGER,
    TI_AVISO                       VARCHAR(12),
    TI_DUPLICATA                   VARCHAR(12),
    TI_PARCELA                     INTEGER,
    TI_CHEQUE                      VARCHAR(12),
    TI_DTAEMISSAO                  DATE,
    TI_DTAVENCIMENTO               DATE,
    TI_DTABAIXA                    DATE,
    TI_DTACOMPENSACAO              DATE,
    TI_OBSERVACAO1                 VARCHAR(40),
    TI_OBSERVACAO2                 VARCHAR(40),
    TI_OBSERVACAO3                 VARCHAR(40),
    TI_OBSERVACAO4                 VARCHAR(40),
    TI_PORTADOR                    VARCHAR(40),
    TI_PENDENTE                    VARCHAR(1),
    TI_BAIXADO                     VARCHAR(1),
    TI_SALDOANTERIOR               VARCHAR(1),
    TI_VLRTITULO                   DOUBLE PRECISION,
    TI_VLRBAIXADO                  DOUBLE PRECISION,
    TI_VLRORIGINAL                 DOUBLE PRECISION,
    TI_VLRTOTAL                    DOUBLE PRECISION,
    TI_VLRJUROS                    DOUBLE PRECISION,
    TI_VLRMULTA                    DOUBLE PRECISION,
    TI_VLRDESCONTO                 DOUBLE PRECISION,
    EN_REGISTRO                    INTEGER,
    VCO_CODIGO                     INTEGER,
    MU_CODIGO                      INTEGER,
    FO_ORIGEM                      INTEGER,
    DE_REGISTRO                    INTEGER,
    MB_REGISTRO                    INTEGER,
    TI_ORIGEM                      INTEGER,
    TI_CODBARRA                    VARCHAR(60),
    US_REGISTRO_LANCAMENTO         INTEGER,
    US_REGISTRO_BAIXA              INTEGER,
    US_REGISTRO_ALTEROU            INTEGER,
    FB_REGISTRO                    INTEGER,
    TI_GERADOAUTO                  VARCHAR(1),
    TI_REPLICADO                   INTEGER,
    TI_DARF_IMPRESSO               VARCHAR(1),
    CODPAGTODARF                   VARCHAR(4),
    COMPETENCIA                    VARCHAR(6),
    REFERENCIA                     VARCHAR(17),
    NUMDIVATIVA                    VARCHAR(13),
    NUMPARCNOTIFICA                VARCHAR(13),
    CODBORDERO                     VARCHAR(10),
    IP_COD_RECOLHIMENTO            VARCHAR(10),
    REF_RECOLHIMENTO               VARCHAR(10),
    DT_APURACAO_REC                DATE,
    FLG_TIPO_GUIAS                 VARCHAR(1),
    FLG_ANTECIPACAO                VARCHAR(1),
    FLG_UTILIZACAO                 VARCHAR(1),
    TI_REGISTROPAI                 INTEGER,
    TI_REGISTROPAISALDO            INTEGER,
    CONSTRAINT PK_FORTITULOS PRIMARY KEY (TI_REGISTRO)
);

CREATE INDEX IX_FORTITULOS_EMPRESA ON FORTITULOS (CECODEMP, CFCODIGO);

-- Expense lines of a payable title, numbered from 1 within it.
CREATE TABLE FORTITITENS (
    TI_REGISTRO                    INTEGER NOT NULL,
    IT_REGISTRO                    INTEGER NOT NULL,
    FX_REGISTRO                    INTEGER,
    PD_REGISTRO                    INTEGER,
    IT_DESCRICAO                   VARCHAR(40),
    IT_VLRORIGINAL                 DOUBLE PRECISION,
    IT_VLRTOTAL                    DOUBLE PRECISION,
    IT_VCTORIGINAL                 DATE,
    IT_RECEITA                     VARCHAR(6),
    DS_REGISTRO                    INTEGER,
    RETENCAO                       VARCHAR(1),
    IP_REGISTRO                    INTEGER,
    IT_REGISTRO_ORIGEM             INTEGER,
    CONSTRAINT PK_FORTITITENS PRIMARY KEY (TI_REGISTRO, IT_REGISTRO)
);

-- Expense codes with the six-digit code (group and item zero-padded).
CREATE VIEW SP_VW_DESPESAS (CECODEMP, DS_REGISTRO, DS_COD1, DS_COD2, DS_DESC1, DS_DESC2, DESPESA)
AS
SELECT D.CECODEMP, D.DS_REGISTRO, D.DS_COD1, D.DS_COD2, D.DS_DESC1, D.DS_DESC2,
       F_FORMATACODIGO(D.DS_COD1, 3) || F_FORMATACODIGO(D.DS_COD2, 3)
  FROM DESPESAS D;

-- Withheld taxes with the names of their expense codes and supplier.
CREATE VIEW VW_IMPOSTOS_CPAGAR (IP_REGISTRO, DS_REGISTRO, DS_COD1, DS_COD2, DS_DESC1,
                                DS_NOVA_DESPESA, IP_COD_RECOLHIMENTO, IP_PERCENTUAL,
                                VAL_RECOLHIMENTO_GUIA, VAL_LIMITE_BASE_CALC,
                                FLG_CALC_TIPO_OPER, FLG_TIPO_GUIAS, CFCODIGO, FO_REDUZIDO,
                                FO_RAZAO, FO_ORIGEM)
AS
SELECT I.IP_REGISTRO, I.DS_REGISTRO, D.DS_COD1, D.DS_COD2, D.DS_DESC1,
       I.DS_NOVA_DESPESA, I.IP_COD_RECOLHIMENTO, I.IP_PERCENTUAL,
       I.VAL_RECOLHIMENTO_GUIA, I.VAL_LIMITE_BASE_CALC,
       I.FLG_CALC_TIPO_OPER, I.FLG_TIPO_GUIAS, I.CFCODIGO, F.FO_REDUZIDO,
       F.FO_RAZAO, F.CFCODIGO
  FROM IMPOSTO_CPAGAR I
  LEFT JOIN DESPESAS D ON D.DS_REGISTRO = I.DS_REGISTRO
  LEFT JOIN FORNECEDORES F ON F.CFCODIGO = I.CFCODIGO;

SET TERM ^ ;

CREATE PROCEDURE SP_GENERATOR_FORTITULOS
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_FORTITULOS, 1);
    WHILE (EXISTS (SELECT 1 FROM FORTITULOS T WHERE T.TI_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_FORTITULOS, 1);
    SUSPEND;
END^

CREATE TRIGGER TBI_TIPOS FOR TIPOS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.TP_REGISTRO IS NULL OR NEW.TP_REGISTRO = 0) THEN
        NEW.TP_REGISTRO = GEN_ID(GEN_TIPOS, 1);
END^

CREATE TRIGGER TBI_DESPESAS FOR DESPESAS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.DS_REGISTRO IS NULL OR NEW.DS_REGISTRO = 0) THEN
        NEW.DS_REGISTRO = GEN_ID(GEN_DESPESAS, 1);
END^

CREATE TRIGGER TBI_FORTITULOS FOR FORTITULOS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.TI_REGISTRO IS NULL OR NEW.TI_REGISTRO = 0) THEN
        EXECUTE PROCEDURE SP_GENERATOR_FORTITULOS RETURNING_VALUES NEW.TI_REGISTRO;
END^

SET TERM ; ^
