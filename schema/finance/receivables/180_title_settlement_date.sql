-- The settlement date of a receivable title: null while the title is open.
-- Added only when the column is not there yet.

SET TERM ^ ;

EXECUTE BLOCK
AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                     WHERE RDB$RELATION_NAME = 'CLITITULOS' AND RDB$FIELD_NAME = 'TI_DTABAIXA')) THEN
        EXECUTE STATEMENT 'ALTER TABLE CLITITULOS ADD TI_DTABAIXA TIMESTAMP';
END^

SET TERM ; ^
