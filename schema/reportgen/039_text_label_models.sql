-- Text label models: the page of label rows and columns in character cells
-- (ETIQUETA_MESTRE) and the fields placed on the first label
-- (ETIQUETA_DETALHE). A model's name is unique; deleting a model leaves
-- its fields. The two procedures hand out the keys.

CREATE GENERATOR GEN_ETIQUETA_MESTRE;
CREATE GENERATOR GEN_ETIQUETA_DETALHE;

CREATE TABLE ETIQUETA_MESTRE (
    ET_REGISTRO                    INTEGER NOT NULL,
    ET_NOME                        VARCHAR(40) NOT NULL,
    ET_M_SUP                       INTEGER,
    ET_M_INF                       INTEGER,
    ET_M_ESQ                       INTEGER,
    ET_M_LIN                       INTEGER,
    ET_M_COL                       INTEGER,
    ET_M_VER                       INTEGER,
    ET_M_HOR                       INTEGER,
    ET_M_ALT                       INTEGER,
    ET_M_COM                       INTEGER,
    CONSTRAINT PK_ETIQUETA_MESTRE PRIMARY KEY (ET_REGISTRO),
    CONSTRAINT UQ_ETIQUETA_MESTRE_NOME UNIQUE (ET_NOME)
);

CREATE TABLE ETIQUETA_DETALHE (
    ED_REGISTRO                    INTEGER NOT NULL,
    FK_ET_REGISTRO                 INTEGER,
    ED_ORDEM                       INTEGER,
    ED_LEFT                        INTEGER,
    ED_TOP                         INTEGER,
    ED_WIDTH                       INTEGER,
    ED_FIELD                       INTEGER,
    ED_ALIGN                       INTEGER,
    CONSTRAINT PK_ETIQUETA_DETALHE PRIMARY KEY (ED_REGISTRO)
);

CREATE INDEX IX_ETIQUETA_DETALHE_MODELO ON ETIQUETA_DETALHE (FK_ET_REGISTRO, ED_ORDEM);

SET TERM ^ ;

CREATE PROCEDURE SP_GEN_ETIQUETA_MESTRE_ID
RETURNS (ID INTEGER)
AS
BEGIN
    ID = GEN_ID(GEN_ETIQUETA_MESTRE, 1);
    SUSPEND;
END^

CREATE PROCEDURE SP_GEN_ETIQUETA_DETALHE_ID
RETURNS (ID INTEGER)
AS
BEGIN
    ID = GEN_ID(GEN_ETIQUETA_DETALHE, 1);
    SUSPEND;
END^

SET TERM ; ^
