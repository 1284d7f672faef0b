-- The stock of a product up to a date counts exits against entries: the
-- movements of loose exits and of outgoing invoices (TIPO_MOV 2 and 4) take
-- their quantity away, every other movement adds it, as the stock balance
-- report counts them.
SET TERM ^ ;

ALTER PROCEDURE ESTOQUE_OBTER_SALDO (CECODEMP VARCHAR(4), DV_REGISTRO INTEGER, PR_REGISTRO INTEGER,
    DATA_BASE TIMESTAMP, CONTARINVENT INTEGER)
RETURNS (SALDO DOUBLE PRECISION)
AS
BEGIN
    SELECT COALESCE(SUM(CASE WHEN M.TIPO_MOV IN (2, 4) THEN -M.EM_QUANTIDADE ELSE M.EM_QUANTIDADE END), 0)
      FROM ESTOQUE_MOVIMENTO M
     WHERE M.CECODEMP = :CECODEMP AND M.PR_REGISTRO = :PR_REGISTRO
       AND COALESCE(M.REG_EXCLUIDO, 0) = 0
       AND (:DATA_BASE IS NULL OR M.EM_DATA IS NULL OR M.EM_DATA <= :DATA_BASE)
      INTO :SALDO;
    SUSPEND;
END^

SET TERM ; ^
