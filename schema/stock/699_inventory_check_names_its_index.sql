-- The inventory-count check of every posting asks whether the product has
-- a count after the posting. Its index (company, product, kind, moment)
-- holds only the counts of the product, but an engine that compiles the
-- check on a table already full of movements, with the statistics of the
-- empty table the index was made on, takes the index of the moment alone
-- instead, and walks every movement of the posting's day (all the postings
-- of a billing run share one) to find none later. The check now names its
-- index. Rows and results are those of before.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE ESTOQUE_PERMITE_RETROATIVO (CECODEMP VARCHAR(4), DV_REGISTRO INTEGER, PR_REGISTRO INTEGER,
    EMT_REGISTRO INTEGER, EM_DATA TIMESTAMP, EM_ID INTEGER)
RETURNS (RESULTADO INTEGER)
AS
DECLARE VARIABLE MOMENTO TIMESTAMP;
BEGIN
    RESULTADO = 1;
    MOMENTO = EM_DATA;
    IF (EXISTS (SELECT 1 FROM ESTOQUE_MOVIMENTO_TIPO T WHERE T.EMT_REGISTRO = :EMT_REGISTRO AND T.EMT_TIPO = 'I')) THEN
        SELECT F.MOMENTO FROM ESTOQUE_FIM_DO_DIA(:EM_DATA) F INTO :MOMENTO;
    IF (EXISTS (SELECT 1 FROM ESTOQUE_MOVIMENTO_DETALHE M
                WHERE M.CECODEMP = :CECODEMP AND M.PR_REGISTRO = :PR_REGISTRO AND M.EMT_TIPO = 'I'
                  AND M.EM_DATA > :MOMENTO AND M.EM_ID <> COALESCE(:EM_ID, 0)
                  AND (COALESCE(:DV_REGISTRO, 0) = 0 OR M.DV_REGISTRO = :DV_REGISTRO)
                PLAN (M INDEX (IX_EMD_PRODUTO_TIPO)))) THEN
        RESULTADO = 0;
    SUSPEND;
END^

SET TERM ; ^
