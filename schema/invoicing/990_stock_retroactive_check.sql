-- The type of a stock movement, so that an inventory count (a type whose
-- EMT_TIPO is 'I') can be told from the other movements.
ALTER TABLE ESTOQUE_MOVIMENTO ADD EMT_REGISTRO INTEGER;

CREATE INDEX IDX_ESTOQUE_MOVIMENTO_PRODUTO ON ESTOQUE_MOVIMENTO (CECODEMP, PR_REGISTRO, EM_DATA);

SET TERM ^ ;

-- RESULTADO is 1 when a movement of the product may still be dated EM_DATA
-- in the company, and 0 when an inventory count of it was taken after that
-- moment (the count would no longer hold). A count of one division stops
-- only that division's movements; a count without a division, or a movement
-- asked without one, stops them all. EM_ID is a movement
-- being changed, left out of the test (0 for a new one); EMT_REGISTRO is the
-- type of the movement asked about.
CREATE PROCEDURE ESTOQUE_PERMITE_RETROATIVO (CECODEMP VARCHAR(4), DV_REGISTRO INTEGER, PR_REGISTRO INTEGER,
    EMT_REGISTRO INTEGER, EM_DATA TIMESTAMP, EM_ID INTEGER)
RETURNS (RESULTADO INTEGER)
AS
BEGIN
    RESULTADO = 1;
    IF (EXISTS (SELECT 1 FROM ESTOQUE_MOVIMENTO M
                JOIN ESTOQUE_MOVIMENTO_TIPO T ON T.EMT_REGISTRO = M.EMT_REGISTRO
                WHERE M.CECODEMP = :CECODEMP AND M.PR_REGISTRO = :PR_REGISTRO AND T.EMT_TIPO = 'I'
                  AND M.EM_DATA > :EM_DATA AND M.EM_REGISTRO <> COALESCE(:EM_ID, 0)
                  AND (M.DV_REGISTRO IS NULL OR COALESCE(:DV_REGISTRO, 0) = 0
                       OR M.DV_REGISTRO = :DV_REGISTRO))) THEN
        RESULTADO = 0;
END^

SET TERM ; ^
