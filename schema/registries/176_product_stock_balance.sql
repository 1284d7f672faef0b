-- The stock balance of products at a date: the movements the documents sent
-- (loose and invoice entries add, loose and invoice exits take away) up to the
-- end of that day, per company and product, for the products whose code
-- column (PR_CODIGO, PR_CHAVE01 to PR_CHAVE03 or PR_BARRAS; any other name
-- means PR_CODIGO) lies in the range. A product without movements gives no row.
SET TERM ^ ;

CREATE PROCEDURE SP_SALDO_ESTOQUE_PRODUTOS (DATA DATE, PRODUTO_INICIAL VARCHAR(13),
    PRODUTO_FINAL VARCHAR(13), EMPRESA_INICIAL VARCHAR(4), EMPRESA_FINAL VARCHAR(4), COLUNA VARCHAR(31))
RETURNS (CECODEMP VARCHAR(4), PR_REGISTRO INTEGER, QTDE DOUBLE PRECISION)
AS
BEGIN
    FOR SELECT M.CECODEMP, M.PR_REGISTRO,
            SUM(CASE WHEN M.TIPO_MOV IN (2, 4) THEN -M.EM_QUANTIDADE ELSE M.EM_QUANTIDADE END)
        FROM ESTOQUE_MOVIMENTO M
        JOIN PRODUTOS P ON P.PR_REGISTRO = M.PR_REGISTRO
        WHERE M.CECODEMP BETWEEN :EMPRESA_INICIAL AND :EMPRESA_FINAL
          AND M.EM_DATA < DATEADD(1 DAY TO :DATA)
          AND COALESCE(M.REG_EXCLUIDO, 0) = 0
          AND (CASE UPPER(TRIM(:COLUNA))
                   WHEN 'PR_CHAVE01' THEN P.PR_CHAVE01
                   WHEN 'PR_CHAVE02' THEN P.PR_CHAVE02
                   WHEN 'PR_CHAVE03' THEN P.PR_CHAVE03
                   WHEN 'PR_BARRAS' THEN P.PR_BARRAS
                   ELSE P.PR_CODIGO
               END) BETWEEN :PRODUTO_INICIAL AND :PRODUTO_FINAL
        GROUP BY M.CECODEMP, M.PR_REGISTRO
        INTO :CECODEMP, :PR_REGISTRO, :QTDE
    DO
        SUSPEND;
END^

SET TERM ; ^
