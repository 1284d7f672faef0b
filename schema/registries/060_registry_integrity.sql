-- Receivable title lines as far as the revenue registry needs them: each line
-- books part of a title under a revenue key, with the revenue's six-digit code
-- and name copied at the time. The receivables module adds what else it keeps.
CREATE TABLE CLITITITENS (
    TI_REGISTRO                    INTEGER NOT NULL,
    IT_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    RE_REGISTRO                    INTEGER,
    IT_RECEITA                     VARCHAR(6),
    IT_DESCRICAO                   VARCHAR(40),
    IT_VALOR                       DOUBLE PRECISION,
    CONSTRAINT PK_CLITITITENS PRIMARY KEY (TI_REGISTRO, IT_REGISTRO)
);

CREATE INDEX IX_CLITITITENS_RECEITA ON CLITITITENS (RE_REGISTRO);

SET TERM ^ ;

-- How many rows use a registry row: for TABELA 'RECEITAS', TOTAL counts the
-- receivable title lines that carry the revenue key; any other table gives 0.
CREATE PROCEDURE SP_VERIFICA_INTEGRIDADE (TABELA VARCHAR(31), REGISTRO INTEGER)
RETURNS (TOTAL INTEGER)
AS
BEGIN
    TOTAL = 0;
    IF (UPPER(TABELA) = 'RECEITAS') THEN
        SELECT COUNT(*) FROM CLITITITENS WHERE RE_REGISTRO = :REGISTRO INTO :TOTAL;
    SUSPEND;
END^

SET TERM ; ^

