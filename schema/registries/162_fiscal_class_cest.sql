-- The sales CEST of a fiscal classification, read by the invoice checks.
-- The registry of fiscal classifications creates the whole table; this only
-- makes sure the columns the checks read exist where it has not landed yet.
SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CLASSIFICACAO_FISCAL')) THEN
        EXECUTE STATEMENT 'CREATE TABLE CLASSIFICACAO_FISCAL (
            CF_REGISTRO INTEGER NOT NULL,
            CECODEMP VARCHAR(4),
            CF_CODIGO VARCHAR(10),
            CF_SAI_CEST VARCHAR(10),
            CONSTRAINT PK_CLASSIFICACAO_FISCAL PRIMARY KEY (CF_REGISTRO))';
END^

SET TERM ; ^
