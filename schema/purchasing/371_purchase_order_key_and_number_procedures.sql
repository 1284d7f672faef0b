-- A new purchase order's key and number, each drawn by one call inside the
-- save's transaction rather than by a statement for every step.
SET TERM ^ ;

-- A key of GEN_ORDCOMPRA no stored order has (orders stored before the
-- generator was in use may sit above it).
CREATE PROCEDURE SP_GENERATOR_ORDCOMPRA
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_ORDCOMPRA, 1);
    WHILE (EXISTS (SELECT 1 FROM ORDCOMPRA WHERE OC_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_ORDCOMPRA, 1);
END^

-- The next number of the orders' series, shared by every company: one above
-- both the highest number stored and the highest drawn of KIND_DOC, recorded
-- as taken (KV_DRAW_DOCUMENT_NUMBER walks past numbers others hold).
CREATE PROCEDURE SP_PROXIMO_NUMERO_ORDCOMPRA (KIND_DOC VARCHAR(30))
RETURNS (NUMERO BIGINT)
AS
DECLARE VARIABLE ARMAZENADO BIGINT;
DECLARE VARIABLE SORTEADO BIGINT;
BEGIN
    SELECT MAX(OC_CODIGO) FROM ORDCOMPRA INTO :ARMAZENADO;
    SELECT FIRST 1 NUMERO FROM KV_DOCUMENT_NUMBERS
        WHERE CECODEMP = '' AND SERIE = '' AND KIND = :KIND_DOC
        ORDER BY CECODEMP DESC, SERIE DESC, KIND DESC, NUMERO DESC
        INTO :SORTEADO;
    EXECUTE PROCEDURE KV_DRAW_DOCUMENT_NUMBER '', '', :KIND_DOC,
        MAXVALUE(COALESCE(:ARMAZENADO, 0), COALESCE(:SORTEADO, 0)) + 1
        RETURNING_VALUES :NUMERO;
END^

SET TERM ; ^
