-- The cost-centre split of a payable title's expense lines: each row is the
-- share of one line (TI_REGISTRO, IT_REGISTRO) charged to one cost centre.
-- Receivable and payable title entry both write it, so it stands on its own.
CREATE GENERATOR GEN_RATEIOCENTROCUSTO;

CREATE TABLE RATEIOCENTROCUSTO (
    RCC_REGISTRO                   INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    TI_REGISTRO                    INTEGER NOT NULL,
    IT_REGISTRO                    INTEGER NOT NULL,
    DE_REGISTRO                    INTEGER,
    RCC_PERCRAT                    NUMERIC(9,4),
    RCC_VALOR                      NUMERIC(18,4),
    CONSTRAINT PK_RATEIOCENTROCUSTO PRIMARY KEY (RCC_REGISTRO)
);

CREATE INDEX IX_RATEIOCENTROCUSTO_TITULO ON RATEIOCENTROCUSTO (CECODEMP, TI_REGISTRO, IT_REGISTRO);

SET TERM ^ ;

CREATE PROCEDURE SP_GEN_RATEIOCENTROCUSTO
RETURNS (REGISTRO INTEGER)
AS
BEGIN
    REGISTRO = GEN_ID(GEN_RATEIOCENTROCUSTO, 1);
    WHILE (EXISTS (SELECT 1 FROM RATEIOCENTROCUSTO R WHERE R.RCC_REGISTRO = :REGISTRO)) DO
        REGISTRO = GEN_ID(GEN_RATEIOCENTROCUSTO, 1);
    SUSPEND;
END^

SET TERM ; ^

-- A document number of nine digits, a separator and a three-character
-- instalment suffix takes thirteen characters.
ALTER TABLE FORTITULOS ALTER COLUMN TI_DUPLICATA TYPE VARCHAR(15);
