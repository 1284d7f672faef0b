-- User-defined text reports and cheque layouts.

CREATE GENERATOR GEN_AARELATORIO;

-- Text-report definitions.
CREATE TABLE AARELATORIO (
    R_REGISTRO                     INTEGER NOT NULL,
    R_CODIGO                       INTEGER,
    R_DESCRICAO                    VARCHAR(30),
    R_MODO                         VARCHAR(1),
    R_TIPO                         VARCHAR(1),
    R_FORMA                        VARCHAR(1),
    R_SEPARADOR                    VARCHAR(1),
    R_PADRAO                       VARCHAR(1),
    R_LINHASDETALHE                INTEGER,
    R_QUEBRAS                      INTEGER,
    R_ARQUIVO1                     VARCHAR(30),
    R_CAMPO1                       VARCHAR(30),
    R_TITULO1                      VARCHAR(1),
    R_TOTALIZAR1                   VARCHAR(1),
    R_FECHAMENTO1                  VARCHAR(1),
    R_SISTEMA                      VARCHAR(15),
    R_MENU                         VARCHAR(15),
    R_LOGOTIPO                     VARCHAR(80),
    R_FILTRO1                      VARCHAR(71),
    R_FILTRO2                      VARCHAR(71),
    R_FILTRO3                      VARCHAR(71),
    R_MODELO                       VARCHAR(1),
    R_ARQUIVOQUEBRA1               VARCHAR(30),
    R_CAMPOQUEBRA1                 VARCHAR(30),
    R_ARQUIVOQUEBRA2               VARCHAR(30),
    R_ARQUIVOQUEBRA3               VARCHAR(30),
    R_CAMPOQUEBRA3                 VARCHAR(30),
    CONSTRAINT PK_AARELATORIO PRIMARY KEY (R_REGISTRO)
);

CREATE GENERATOR GEN_AARELATORIOFIELD;

-- Fields of a text-report definition.
CREATE TABLE AARELATORIOFIELD (
    RF_REGISTRO                    INTEGER NOT NULL,
    R_REGISTRO                     INTEGER,
    RF_LINHA                       INTEGER,
    RF_COLUNA                      INTEGER,
    T_ARQUIVO                      VARCHAR(40),
    TF_CAMPO                       VARCHAR(30),
    RF_TITULO                      VARCHAR(40),
    RF_MASCARA                     VARCHAR(1),
    RF_MASCARADES                  VARCHAR(25),
    TF_TAMANHO                     INTEGER,
    TF_SOMA                        VARCHAR(1),
    RF_POSINICIAL                  INTEGER,
    RF_POSFINAL                    INTEGER,
    RF_INTERVALO                   INTEGER,
    RF_TITQUEBRA                   VARCHAR(1),
    RF_EXTENSO                     VARCHAR(1),
    CONSTRAINT PK_AARELATORIOFIELD PRIMARY KEY (RF_REGISTRO)
);

CREATE GENERATOR GEN_AACHEQUE;

-- Cheque layouts.
CREATE TABLE AACHEQUE (
    C_REGISTRO                     INTEGER NOT NULL,
    C_CODIGO                       INTEGER,
    C_DESCRICAO                    VARCHAR(30),
    CONSTRAINT PK_AACHEQUE PRIMARY KEY (C_REGISTRO)
);

CREATE GENERATOR GEN_AACHEQUEFIELD;

-- Items of a cheque layout.
CREATE TABLE AACHEQUEFIELD (
    CF_REGISTRO                    INTEGER NOT NULL,
    C_REGISTRO                     INTEGER,
    CF_LINHA                       INTEGER,
    CF_COLUNA                      INTEGER,
    CF_TITULO                      VARCHAR(40),
    CF_TAMANHO                     INTEGER,
    CF_EXTENSO                     VARCHAR(1),
    CONSTRAINT PK_AACHEQUEFIELD PRIMARY KEY (CF_REGISTRO)
);

SET TERM ^ ;

CREATE TRIGGER TBI_AARELATORIO FOR AARELATORIO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.R_REGISTRO IS NULL OR NEW.R_REGISTRO = 0) THEN
        NEW.R_REGISTRO = GEN_ID(GEN_AARELATORIO, 1);
END^

CREATE TRIGGER TBI_AARELATORIOFIELD FOR AARELATORIOFIELD
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.RF_REGISTRO IS NULL OR NEW.RF_REGISTRO = 0) THEN
        NEW.RF_REGISTRO = GEN_ID(GEN_AARELATORIOFIELD, 1);
END^

CREATE TRIGGER TBI_AACHEQUE FOR AACHEQUE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.C_REGISTRO IS NULL OR NEW.C_REGISTRO = 0) THEN
        NEW.C_REGISTRO = GEN_ID(GEN_AACHEQUE, 1);
END^

CREATE TRIGGER TBI_AACHEQUEFIELD FOR AACHEQUEFIELD
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CF_REGISTRO IS NULL OR NEW.CF_REGISTRO = 0) THEN
        NEW.CF_REGISTRO = GEN_ID(GEN_AACHEQUEFIELD, 1);
END^

SET TERM ; ^
