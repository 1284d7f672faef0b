-- The invoice's total, which the printing offers beside each invoice when
-- several share one number.
ALTER TABLE NOTASAIDA ADD NF_VLRTOTALNF NUMERIC(15, 2);
