-- The revenue code of a receivable title: the copy of revenue codes between
-- companies refuses to replace codes that titles use. Added only when the
-- column is not there yet.

SET TERM ^ ;

EXECUTE BLOCK
AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS
                     WHERE RDB$RELATION_NAME = 'CLITITULOS' AND RDB$FIELD_NAME = 'RE_REGISTRO')) THEN
        EXECUTE STATEMENT 'ALTER TABLE CLITITULOS ADD RE_REGISTRO INTEGER';
END^

SET TERM ; ^
