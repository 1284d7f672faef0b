-- A block of QUANTOS consecutive cost-centre split keys in one call, for a
-- save that writes many split rows at once: PRIMEIRO is the first of them.
-- Like SP_GEN_RATEIOCENTROCUSTO it never hands out a key already in use: a
-- block that meets a row takes the next block from the generator.

SET TERM ^ ;

CREATE PROCEDURE SP_GEN_RATEIOCENTROCUSTO_BLOCO (QUANTOS INTEGER)
RETURNS (PRIMEIRO INTEGER)
AS
BEGIN
    IF (QUANTOS IS NULL OR QUANTOS < 1) THEN
        QUANTOS = 1;
    PRIMEIRO = GEN_ID(GEN_RATEIOCENTROCUSTO, :QUANTOS) - :QUANTOS + 1;
    WHILE (EXISTS (SELECT 1 FROM RATEIOCENTROCUSTO R
                   WHERE R.RCC_REGISTRO BETWEEN :PRIMEIRO AND :PRIMEIRO + :QUANTOS - 1)) DO
        PRIMEIRO = GEN_ID(GEN_RATEIOCENTROCUSTO, :QUANTOS) - :QUANTOS + 1;
    SUSPEND;
END^

SET TERM ; ^
