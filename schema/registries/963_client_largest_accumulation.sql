-- When a client's largest accumulation of debt was recorded and its value.
-- The client's financial record only reads them: nothing in this system
-- writes them (another program of the suite keeps them).
ALTER TABLE CLIENTES ADD DTAACUM DATE, ADD VALACUM NUMERIC(18,4);
