-- Receivable titles and advance balances as exact amounts.
-- The engine cannot change a DOUBLE PRECISION column's type, so each table
-- takes its new NUMERIC columns beside the old ones, copies the values
-- rounded to four places, drops the old columns and gives the new ones their
-- names. Every statement commits on its own: an upgrade stopped between two of
-- them goes on from the next one.

-- CLITITULOS: amounts to NUMERIC(18,4).
ALTER TABLE CLITITULOS
    ADD KV_N_TI_VLRTITULO NUMERIC(18,4);
UPDATE CLITITULOS SET
    KV_N_TI_VLRTITULO = CAST(ROUND(TI_VLRTITULO, 4) AS NUMERIC(18,4));
ALTER TABLE CLITITULOS
    DROP TI_VLRTITULO;
ALTER TABLE CLITITULOS
    ALTER COLUMN KV_N_TI_VLRTITULO TO TI_VLRTITULO;

-- The balance routine sums the movements; it is made again on the new column
-- and returns the exact sum.
DROP PROCEDURE SP_CONSULTA_SALDO_CNPJ;

-- CONTROLE_SALDOS: amounts to NUMERIC(18,4).
ALTER TABLE CONTROLE_SALDOS
    ADD KV_N_VLR_MOVIMENTO NUMERIC(18,4);
UPDATE CONTROLE_SALDOS SET
    KV_N_VLR_MOVIMENTO = CAST(ROUND(VLR_MOVIMENTO, 4) AS NUMERIC(18,4));
ALTER TABLE CONTROLE_SALDOS
    DROP VLR_MOVIMENTO;
ALTER TABLE CONTROLE_SALDOS
    ALTER COLUMN KV_N_VLR_MOVIMENTO TO VLR_MOVIMENTO;

SET TERM ^ ;

CREATE PROCEDURE SP_CONSULTA_SALDO_CNPJ (CECODEMP VARCHAR(4), DES_CNPJ VARCHAR(15),
                                        DES_TIPOCONTROLE VARCHAR(1))
RETURNS (VLR_SALDO NUMERIC(18,4))
AS
BEGIN
    SELECT COALESCE(SUM(S.VLR_MOVIMENTO), 0) FROM CONTROLE_SALDOS S
     WHERE S.CECODEMP = :CECODEMP AND S.DES_CNPJ = :DES_CNPJ
       AND S.DES_TIPOCONTROLE = :DES_TIPOCONTROLE
      INTO :VLR_SALDO;
    SUSPEND;
END^

SET TERM ; ^
