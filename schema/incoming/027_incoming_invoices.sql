-- Incoming invoices.

CREATE GENERATOR GEN_NOTAENTRADA;

-- Incoming invoices of a company.
CREATE TABLE NOTAENTRADA (
    NF_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    NF_NUMERO                      INTEGER,
    NF_SERIE                       VARCHAR(4),
    NF_ESPECIE                     VARCHAR(4),
    OC_REGISTRO                    INTEGER,
    CFCODIGO                       INTEGER,
    NF_DTAEMISSAO                  TIMESTAMP,
    NF_DTAENTRADA                  TIMESTAMP,
    NF_ENTRADA                     VARCHAR(1),
    NF_CARIMBO1                    INTEGER,
    NF_CARIMBO2                    INTEGER,
    NF_CARIMBO3                    INTEGER,
    NF_CARIMBO4                    INTEGER,
    NF_CARIMBO5                    INTEGER,
    FO_REGISTRO                    INTEGER,
    NF_MARCA1                      VARCHAR(10),
    NF_MARCA2                      VARCHAR(10),
    NF_NUMERO1                     VARCHAR(10),
    NF_NUMERO2                     VARCHAR(10),
    NF_QUANTIDADE1                 DOUBLE PRECISION,
    NF_QUANTIDADE2                 DOUBLE PRECISION,
    NF_PESOBRUTO1                  DOUBLE PRECISION,
    NF_PESOLIQ1                    DOUBLE PRECISION,
    NF_PESOBRUTO2                  DOUBLE PRECISION,
    NF_PESOLIQ2                    DOUBLE PRECISION,
    NF_VLRFRETE                    DOUBLE PRECISION,
    NF_VLRSEGURO                   DOUBLE PRECISION,
    NF_VLROUTRASDESP               DOUBLE PRECISION,
    NF_VLRSUBTOTAL                 DOUBLE PRECISION,
    NF_VLRCONTABIL                 DOUBLE PRECISION,
    NF_VLRTOTALNF                  DOUBLE PRECISION,
    NF_VLRBASEIPI                  DOUBLE PRECISION,
    NF_VLRIPI                      DOUBLE PRECISION,
    NF_VLRISENTASIPI               DOUBLE PRECISION,
    NF_VLROUTRASIPI                DOUBLE PRECISION,
    NF_VLRBASEICMS                 DOUBLE PRECISION,
    NF_VLRICMS                     DOUBLE PRECISION,
    NF_VLRISENTASICMS              DOUBLE PRECISION,
    NF_VLROUTRASICMS               DOUBLE PRECISION,
    NF_VLRBASESUBTRIB              DOUBLE PRECISION,
    NF_VLRSUBSICMS                 DOUBLE PRECISION,
    NF_VLRSOPERACAO                DOUBLE PRECISION,
    NF_VLRRETIDO                   DOUBLE PRECISION,
    NF_ALQICMS                     DOUBLE PRECISION,
    NF_VLRDESCITEN                 DOUBLE PRECISION,
    NF_VLRDESCNOTA                 DOUBLE PRECISION,
    NF_ALQDESCONTO                 DOUBLE PRECISION,
    NF_VLRSUBITEM                  DOUBLE PRECISION,
    NF_ESPESIE1                    VARCHAR(20),
    NF_ESPESIE2                    VARCHAR(20),
    NF_EMPRESAORI                  VARCHAR(4),
    OE_REGISTRO                    INTEGER,
    NO_REGISTRO                    INTEGER,
    NF_CONSIGNACAO                 VARCHAR(1),
    TR_REGISTRO                    INTEGER,
    NF_CANCELADA                   VARCHAR(1),
    DE_REGISTRO                    INTEGER,
    NF_CONDICAO                    VARCHAR(10),
    US_REGISTRO                    INTEGER,
    NF_TIPO_CLI_FOR                VARCHAR(1),
    NF_USO_CONSUMO                 VARCHAR(1),
    NF_PERCDESCONTO                DOUBLE PRECISION,
    NF_DESCONTO                    DOUBLE PRECISION,
    NF_ICMSRETIDO                  DOUBLE PRECISION,
    EC_REGISTRO                    INTEGER,
    EG_REGISTRO                    INTEGER,
    FC_REGISTRO                    INTEGER,
    NF_VLRPIS                      DOUBLE PRECISION,
    NF_VLRCOFINS                   DOUBLE PRECISION,
    NF_VLRTOTALSERV                DOUBLE PRECISION,
    NF_VLRISS                      DOUBLE PRECISION,
    NF_VLRIRRF                     DOUBLE PRECISION,
    NF_VLRINSS                     DOUBLE PRECISION,
    NFOBS1                         VARCHAR(40),
    NFOBS2                         VARCHAR(40),
    NFDIFALIQ                      DOUBLE PRECISION,
    NFDIFALIQBASE                  DOUBLE PRECISION,
    NFDIFALIQOPERACAO              DOUBLE PRECISION,
    NFDIFALIQINTERNO               DOUBLE PRECISION,
    DV_REGISTRO                    INTEGER,
    NF_COMPLEMENTAR                VARCHAR(1),
    CONSTRAINT PK_NOTAENTRADA PRIMARY KEY (NF_REGISTRO)
);

-- Items of an incoming invoice.
CREATE TABLE NOTAENTRADAITENS (
    NF_REGISTRO                    INTEGER NOT NULL,
    IT_NUMERO                      INTEGER NOT NULL,
    IT_PRODUTO                     VARCHAR(13),
    PR_REGISTRO                    INTEGER,
    IT_DESCRICAO                   VARCHAR(40),
    IT_UNIDADE                     VARCHAR(3),
    IT_QUANTIDADE                  DOUBLE PRECISION,
    IT_VLRUNITARIO                 DOUBLE PRECISION,
    IT_VLRUNITDESCONTADO           DOUBLE PRECISION,
    IT_VLRSUBTOTAL                 DOUBLE PRECISION,
    IT_VLRTOTAL                    DOUBLE PRECISION,
    IT_ALQIPI                      DOUBLE PRECISION,
    IT_VLRIPI                      DOUBLE PRECISION,
    RTI_CODIGO                     VARCHAR(3),
    IT_RTIPITIPO                   VARCHAR(1),
    IT_ALQICMS                     DOUBLE PRECISION,
    IT_VLRICMS                     DOUBLE PRECISION,
    IT_VLRBASEICMS                 DOUBLE PRECISION,
    IT_ALQREDICMS                  DOUBLE PRECISION,
    RTC_REGISTRO                   INTEGER,
    IT_RTICMS                      VARCHAR(3),
    IT_RTICMSTIPO                  VARCHAR(1),
    IT_RTIPI                       VARCHAR(3),
    IT_ALQSUBSICMS                 DOUBLE PRECISION,
    IT_ALQIVA                      DOUBLE PRECISION,
    IT_VLRBASESUBS                 DOUBLE PRECISION,
    IT_VLRICMSSUBS                 DOUBLE PRECISION,
    IT_RETIDANF                    VARCHAR(1),
    IT_VLRRETIDA                   DOUBLE PRECISION,
    IT_ALQPIS                      DOUBLE PRECISION,
    IT_VLRPIS                      DOUBLE PRECISION,
    IT_ALQCOFINS                   DOUBLE PRECISION,
    IT_VLRCOFINS                   DOUBLE PRECISION,
    IT_ALIQVLRISS                  DOUBLE PRECISION,
    IT_VALORISS                    DOUBLE PRECISION,
    IT_ALQIRRF                     DOUBLE PRECISION,
    IT_VLRIRRF                     DOUBLE PRECISION,
    IT_ALQINSS                     DOUBLE PRECISION,
    IT_VLRINSS                     DOUBLE PRECISION,
    IT_VLRISENTAS                  DOUBLE PRECISION,
    IT_VLROUTRAS                   DOUBLE PRECISION,
    IT_VLRISENTASIPI               DOUBLE PRECISION,
    IT_VLROUTRASIPI                DOUBLE PRECISION,
    IT_ALQCOMISSAO                 DOUBLE PRECISION,
    IT_VLRCOMISSAO                 DOUBLE PRECISION,
    IT_ALQDESCONTO                 DOUBLE PRECISION,
    IT_VLRDESCONTO                 DOUBLE PRECISION,
    IT_DSC                         DOUBLE PRECISION,
    IT_VLRADICIONAL                DOUBLE PRECISION,
    IT_ESTOQUE                     VARCHAR(1),
    IT_USO_CONSUMO                 VARCHAR(1),
    IT_NITEMORDEM                  INTEGER,
    OC_REGISTRO                    INTEGER,
    IT_CODIGO                      INTEGER,
    NO_REGISTRO                    INTEGER,
    DV_REGISTRO                    INTEGER,
    DE_REGISTRO                    INTEGER,
    CTACONTABIL                    VARCHAR(15),
    CENTROCUSTO                    VARCHAR(12),
    NF_DEVOLUCAO                   INTEGER,
    CONSTRAINT PK_NOTAENTRADAITENS PRIMARY KEY (NF_REGISTRO, IT_NUMERO)
);

SET TERM ^ ;

CREATE PROCEDURE SP_GENERATOR_NOTAENTRADA
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_NOTAENTRADA, 1);
    WHILE (EXISTS (SELECT 1 FROM NOTAENTRADA T WHERE T.NF_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_NOTAENTRADA, 1);
    SUSPEND;
END^

CREATE TRIGGER TBI_NOTAENTRADA FOR NOTAENTRADA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.NF_REGISTRO IS NULL OR NEW.NF_REGISTRO = 0) THEN
        EXECUTE PROCEDURE SP_GENERATOR_NOTAENTRADA RETURNING_VALUES NEW.NF_REGISTRO;
END^

SET TERM ; ^
