-- XML report and form definitions, imported from files: one row per name
-- and kind, the document kept as the file's own bytes.

CREATE GENERATOR GEN_AARELXML;

CREATE TABLE AARELXML (
    RL_CODIGO                      INTEGER NOT NULL,
    RL_NOME                        VARCHAR(50) NOT NULL,
    RL_TIPO                        VARCHAR(1) NOT NULL,
    RL_CONF                        BLOB SUB_TYPE 0,
    CONSTRAINT PK_AARELXML PRIMARY KEY (RL_CODIGO),
    CONSTRAINT UQ_AARELXML_NOME UNIQUE (RL_NOME, RL_TIPO),
    CONSTRAINT CK_AARELXML_TIPO CHECK (RL_TIPO IN ('E', 'N', 'R'))
);

SET TERM ^ ;

CREATE TRIGGER TBI_AARELXML FOR AARELXML
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.RL_CODIGO IS NULL OR NEW.RL_CODIGO = 0) THEN
        NEW.RL_CODIGO = GEN_ID(GEN_AARELXML, 1);
END^

SET TERM ; ^
