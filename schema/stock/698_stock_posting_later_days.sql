-- A posting of the newest day still cost the square of the product's
-- movements that day: the days after it were read with the day as an
-- exclusive lower bound on the movement order, a bound on part of that
-- index's key, from which the engine reads every movement of the
-- posting's day (for most products) only to find none of them later. The
-- recalculation now bounds those days from above by the product's newest
-- movement, one step down the descending order; when there is no later day
-- the range is empty and nothing of the day is read. Rows, order and
-- results are those of before.

SET TERM ^ ;

CREATE OR ALTER PROCEDURE ESTOQUE_RECALCULAR (CECODEMP VARCHAR(4), DV_REGISTRO INTEGER, PR_REGISTRO INTEGER,
    EM_DATA TIMESTAMP, EM_ID INTEGER)
AS
DECLARE VARIABLE SALDO NUMERIC(18,4);
DECLARE VARIABLE MEDIO NUMERIC(18,4);
DECLARE VARIABLE NOVO NUMERIC(18,4);
DECLARE VARIABLE ID INTEGER;
DECLARE VARIABLE TIPO VARCHAR(1);
DECLARE VARIABLE MOVIMENTA VARCHAR(1);
DECLARE VARIABLE ALTERA CHAR(1);
DECLARE VARIABLE QTDE NUMERIC(18,4);
DECLARE VARIABLE CUSTO NUMERIC(18,4);
DECLARE VARIABLE TOTAL NUMERIC(18,4);
DECLARE VARIABLE ULTIMA TIMESTAMP;
BEGIN
    EXECUTE PROCEDURE ESTOQUE_TRAVAR_PRODUTO(:PR_REGISTRO);
    SALDO = 0;
    MEDIO = 0;
    -- The redundant upper bound on the day lets the descending walk start at
    -- the posting's day instead of the product's newest movement.
    SELECT FIRST 1 M.EM_SALDO, M.EM_CUSTO_MEDIO FROM ESTOQUE_MOVIMENTO_DETALHE M
     WHERE M.CECODEMP = :CECODEMP AND M.DV_REGISTRO = :DV_REGISTRO AND M.PR_REGISTRO = :PR_REGISTRO
       AND M.EM_DATA <= :EM_DATA
       AND (M.EM_DATA < :EM_DATA OR (M.EM_DATA = :EM_DATA AND M.EM_ID < :EM_ID))
     ORDER BY M.EM_DATA DESC, M.EM_ID DESC
      INTO :SALDO, :MEDIO;
    SALDO = COALESCE(SALDO, 0);
    MEDIO = COALESCE(MEDIO, 0);
    -- The product's newest movement bounds the days after the posting's;
    -- with none later the bound falls before the posting's day and that
    -- range is empty, so the engine does not walk the posting's own day.
    SELECT FIRST 1 M.EM_DATA FROM ESTOQUE_MOVIMENTO_DETALHE M
     WHERE M.CECODEMP = :CECODEMP AND M.DV_REGISTRO = :DV_REGISTRO AND M.PR_REGISTRO = :PR_REGISTRO
     ORDER BY M.EM_DATA DESC, M.EM_ID DESC
      INTO :ULTIMA;
    IF (ULTIMA IS NULL OR ULTIMA <= EM_DATA) THEN
        ULTIMA = DATEADD(-1 DAY TO EM_DATA);
    FOR SELECT R.EM_ID, R.EMT_TIPO, COALESCE(T.EMT_MOVIMENTA_ESTOQUE, 'S'), COALESCE(R.EM_ALTERA_CUSTO, 'N'),
               R.EM_QTDE, COALESCE(R.EM_CUSTO, 0), COALESCE(R.EM_CUSTO_TOTAL, 0)
          FROM (SELECT M.EM_ID, M.EM_DATA, M.EMT_REGISTRO, M.EMT_TIPO, M.EM_ALTERA_CUSTO, M.EM_QTDE, M.EM_CUSTO,
                       M.EM_CUSTO_TOTAL
                  FROM ESTOQUE_MOVIMENTO_DETALHE M
                 WHERE M.CECODEMP = :CECODEMP AND M.DV_REGISTRO = :DV_REGISTRO AND M.PR_REGISTRO = :PR_REGISTRO
                   AND M.EM_DATA = :EM_DATA AND M.EM_ID >= :EM_ID
                UNION ALL
                SELECT M.EM_ID, M.EM_DATA, M.EMT_REGISTRO, M.EMT_TIPO, M.EM_ALTERA_CUSTO, M.EM_QTDE, M.EM_CUSTO,
                       M.EM_CUSTO_TOTAL
                  FROM ESTOQUE_MOVIMENTO_DETALHE M
                 WHERE M.CECODEMP = :CECODEMP AND M.DV_REGISTRO = :DV_REGISTRO AND M.PR_REGISTRO = :PR_REGISTRO
                   AND M.EM_DATA > :EM_DATA AND M.EM_DATA <= :ULTIMA) R
          JOIN ESTOQUE_MOVIMENTO_TIPO T ON T.EMT_REGISTRO = R.EMT_REGISTRO
         ORDER BY R.EM_DATA, R.EM_ID
          INTO :ID, :TIPO, :MOVIMENTA, :ALTERA, :QTDE, :CUSTO, :TOTAL
    DO
    BEGIN
        IF (MOVIMENTA = 'S') THEN
        BEGIN
            IF (TIPO = 'I') THEN
            BEGIN
                SALDO = QTDE;
                MEDIO = CUSTO;
            END
            ELSE IF (TIPO IN ('E', 'D')) THEN
            BEGIN
                NOVO = SALDO + QTDE;
                IF (ALTERA = 'S') THEN
                BEGIN
                    IF (NOVO > 0 AND SALDO >= 0) THEN
                        MEDIO = CAST(CAST(SALDO * MEDIO AS NUMERIC(18,4)) + TOTAL AS NUMERIC(18,4)) / NOVO;
                    ELSE IF (NOVO > 0 AND QTDE > 0) THEN
                        MEDIO = TOTAL / QTDE;
                END
                SALDO = NOVO;
            END
            ELSE IF (TIPO IN ('S', 'R', 'T')) THEN
                SALDO = SALDO - QTDE;
            ELSE IF (TIPO = 'A') THEN
                SALDO = SALDO + QTDE;
        END
        UPDATE ESTOQUE_MOVIMENTO_DETALHE SET EM_SALDO = :SALDO, EM_CUSTO_MEDIO = :MEDIO WHERE EM_ID = :ID;
    END
END^

SET TERM ; ^
