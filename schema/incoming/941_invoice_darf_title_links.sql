-- The payable title that pays each withheld tax of an incoming invoice, as
-- the DARF title generation links them (null: none).
ALTER TABLE NOTAENTRADA
    ADD TI_PIS_DARF_TITULO INTEGER,
    ADD TI_COFINS_DARF_TITULO INTEGER,
    ADD TI_IRRF_DARF_TITULO INTEGER;
