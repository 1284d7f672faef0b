-- Purchase orders and purchase operations.

CREATE GENERATOR GEN_ORDCOMPRA;

-- Purchase orders of a company.
CREATE TABLE ORDCOMPRA (
    OC_REGISTRO                    INTEGER NOT NULL,
    OC_CODIGO                      INTEGER,
    CECODEMP                       VARCHAR(4),
    OC_DTACOMPRA                   TIMESTAMP,
    OC_DTAPREVISAO                 TIMESTAMP,
    CFCODIGO                       INTEGER,
    FC_REGISTRO                    INTEGER,
    FO_REGISTRO                    INTEGER,
    CO_REGISTRO                    INTEGER,
    OE_REGISTRO                    INTEGER,
    OR_REGISTRO                    INTEGER,
    DE_REGISTRO                    INTEGER,
    EG_REGISTRO                    INTEGER,
    EC_REGISTRO                    INTEGER,
    CO_COTACAO                     INTEGER,
    RQ_REGISTRO                    INTEGER,
    OC_VENDEDOR                    VARCHAR(20),
    OC_FRETE                       VARCHAR(1),
    OC_VLRFRETE                    DOUBLE PRECISION,
    OC_OUTDESPESA                  DOUBLE PRECISION,
    OC_VLRSUBTOTAL                 DOUBLE PRECISION,
    OC_ALQDESCONTO                 DOUBLE PRECISION,
    OC_VLRDESCONTO                 DOUBLE PRECISION,
    OC_VLRTOTAL                    DOUBLE PRECISION,
    OC_OBS1                        VARCHAR(40),
    OC_OBS2                        VARCHAR(40),
    OC_OBS3                        VARCHAR(40),
    OC_OBS4                        VARCHAR(40),
    OC_OBSERCACAO                  BLOB SUB_TYPE 1,
    OC_STATUS                      VARCHAR(1),
    OC_DTAAPROVACAO                TIMESTAMP,
    US_REGISTRO                    INTEGER,
    OC_APROVADO                    VARCHAR(1),
    OC_PARCFIN                     VARCHAR(1),
    OC_GERARPARCELAS               VARCHAR(1),
    OC_EMPAGUARDO                  INTEGER,
    OC_GERENTE                     INTEGER,
    CONSTRAINT PK_ORDCOMPRA PRIMARY KEY (OC_REGISTRO)
);

CREATE GENERATOR GEN_OPCOMPRA;

-- Purchase operations of a company.
CREATE TABLE OPCOMPRA (
    OR_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    OR_CODIGO                      INTEGER,
    OR_DESCRICAO                   VARCHAR(40),
    DE_REGISTRO                    INTEGER,
    OS_REGISTRO                    INTEGER,
    OR_INTEGRA                     VARCHAR(1),
    DS_REGISTRO                    INTEGER,
    TP_REGISTRO                    INTEGER,
    CT_REGISTRO                    INTEGER,
    CONSTRAINT PK_OPCOMPRA PRIMARY KEY (OR_REGISTRO)
);

SET TERM ^ ;

CREATE TRIGGER TBI_ORDCOMPRA FOR ORDCOMPRA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.OC_REGISTRO IS NULL OR NEW.OC_REGISTRO = 0) THEN
        NEW.OC_REGISTRO = GEN_ID(GEN_ORDCOMPRA, 1);
END^

CREATE TRIGGER TBI_OPCOMPRA FOR OPCOMPRA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.OR_REGISTRO IS NULL OR NEW.OR_REGISTRO = 0) THEN
        NEW.OR_REGISTRO = GEN_ID(GEN_OPCOMPRA, 1);
END^

SET TERM ; ^
