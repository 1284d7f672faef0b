-- The rest of a loose revenue entry: the service billed, the fixed-revenue
-- item it is attached to, its amount (exact, NUMERIC), the day, month and
-- year it falls due and whether it belongs to the client's contract.
ALTER TABLE CLITITAVULSO
    ADD PR_REGISTRO  INTEGER,
    ADD FR_REGISTRO  INTEGER,
    ADD IT_REGISTRO  INTEGER,
    ADD LA_VALOR     NUMERIC(18,4),
    ADD LA_DIA       INTEGER,
    ADD LA_MES       INTEGER,
    ADD LA_ANOS      INTEGER,
    ADD FR_CONTRATO  VARCHAR(1);
