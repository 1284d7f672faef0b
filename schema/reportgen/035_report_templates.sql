-- Report and label templates with their data sources: the folders and
-- templates, each source's SELECT, FROM, WHERE and ORDER BY clauses, and the
-- tables, fields, joins and run-time filters the source was built from.
-- Dictionary rows carry their source's key from the moment the source is
-- created; a deleted source leaves them.

CREATE TABLE RB_FOLDER (
    FOLDER_ID                      INTEGER NOT NULL,
    NAME                           VARCHAR(60) NOT NULL,
    PARENT_ID                      INTEGER,
    CONSTRAINT PK_RB_FOLDER PRIMARY KEY (FOLDER_ID)
);

INSERT INTO RB_FOLDER (FOLDER_ID, NAME, PARENT_ID) VALUES (1, 'Relatórios', NULL);

CREATE GENERATOR RB_ITEM_ID_GEN;

CREATE TABLE RB_ITEM (
    ITEM_ID                        INTEGER NOT NULL,
    FOLDER_ID                      INTEGER NOT NULL,
    NAME                           VARCHAR(60) NOT NULL,
    ITEM_SIZE                      INTEGER,
    ITEM_TYPE                      INTEGER NOT NULL,
    MODIFIED                       DOUBLE PRECISION NOT NULL,
    DELETED                        DOUBLE PRECISION,
    TEMPLATE                       BLOB SUB_TYPE 1 SEGMENT SIZE 80,
    COLUNAS                        SMALLINT,
    FONTE_ID                       INTEGER,
    FUNCREL                        VARCHAR(1),
    QTDEDUPL                       SMALLINT,
    OPCAOFUNCREL                   VARCHAR(1),
    TIPOREL                        VARCHAR(1),
    TABELA                         VARCHAR(80),
    CAMPO                          VARCHAR(60),
    CONSTRAINT PK_RB_ITEM PRIMARY KEY (ITEM_ID),
    CONSTRAINT UQ_RB_ITEM_NAME UNIQUE (NAME),
    CONSTRAINT FK_RB_ITEM_FOLDER FOREIGN KEY (FOLDER_ID) REFERENCES RB_FOLDER (FOLDER_ID)
);

CREATE GENERATOR RB_FONTE_DADOS_ID_GEN;

CREATE TABLE RB_FONTE_DADOS (
    FONTE_ID                       INTEGER NOT NULL,
    NOME                           VARCHAR(60) NOT NULL,
    SELECAO                        BLOB SUB_TYPE 1 SEGMENT SIZE 80,
    TABELAS                        BLOB SUB_TYPE 1 SEGMENT SIZE 80,
    CONDICAO                       BLOB SUB_TYPE 1 SEGMENT SIZE 80,
    ORDENACAO                      BLOB SUB_TYPE 1 SEGMENT SIZE 80,
    CONSTRAINT PK_RB_FONTE_DADOS PRIMARY KEY (FONTE_ID),
    CONSTRAINT CK_RB_FONTE_DADOS_NOME CHECK (TRIM(NOME) <> '')
);

CREATE TABLE RB_TABLE (
    TABLE_NAME                     VARCHAR(60),
    TABLE_ALIAS                    VARCHAR(60),
    FONTE_ID                       INTEGER
);

CREATE INDEX IX_RB_TABLE_FONTE ON RB_TABLE (FONTE_ID);

CREATE TABLE RB_FIELD (
    FIELD_NAME                     VARCHAR(60) NOT NULL,
    TABLE_NAME                     VARCHAR(60) NOT NULL,
    FIELD_ALIAS                    VARCHAR(60),
    DATATYPE                       VARCHAR(60),
    SELECTABLE                     VARCHAR(1),
    SEARCHABLE                     VARCHAR(1),
    SORTABLE                       VARCHAR(1),
    AUTOSEARCH                     VARCHAR(1),
    MANDATORY                      VARCHAR(1),
    FONTE_ID                       INTEGER,
    ORDENADO                       VARCHAR(1),
    NUMORDEM                       INTEGER
);

CREATE INDEX IX_RB_FIELD_FONTE ON RB_FIELD (FONTE_ID, TABLE_NAME);

CREATE TABLE RB_JOIN (
    TABLE_NAME1                    VARCHAR(60) NOT NULL,
    FIELD_NAMES1                   VARCHAR(255),
    OPERATORS                      VARCHAR(60),
    FIELD_NAMES2                   VARCHAR(255),
    TABLE_NAME2                    VARCHAR(60) NOT NULL,
    JOIN_TYPE                      VARCHAR(60),
    FONTE_ID                       INTEGER
);

CREATE INDEX IX_RB_JOIN_FONTE ON RB_JOIN (FONTE_ID);

-- FILTRO_ID is written 1 for every row; the rows are told apart by a key of
-- their own.
CREATE GENERATOR RB_FILTROS_CHAVE_GEN;

CREATE TABLE RB_FILTROS (
    FILTRO_CHAVE                   INTEGER NOT NULL,
    FILTRO_ID                      INTEGER NOT NULL,
    FONTE_ID                       INTEGER,
    TABELA                         VARCHAR(90),
    CAMPO                          VARCHAR(40),
    TIPO_EXATO                     VARCHAR(1),
    TIPO_ENTRE                     VARCHAR(1),
    TIPO_APROXIMADO                VARCHAR(1),
    CONSTRAINT PK_RB_FILTROS PRIMARY KEY (FILTRO_CHAVE)
);

SET TERM ^ ;

CREATE TRIGGER TBI_RB_ITEM FOR RB_ITEM
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ITEM_ID IS NULL OR NEW.ITEM_ID = 0) THEN
        NEW.ITEM_ID = GEN_ID(RB_ITEM_ID_GEN, 1);
END^

CREATE TRIGGER TBI_RB_FILTROS FOR RB_FILTROS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.FILTRO_CHAVE IS NULL OR NEW.FILTRO_CHAVE = 0) THEN
        NEW.FILTRO_CHAVE = GEN_ID(RB_FILTROS_CHAVE_GEN, 1);
END^

SET TERM ; ^
