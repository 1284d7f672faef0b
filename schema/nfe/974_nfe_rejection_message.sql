-- The authority's answer to a lot it rejected without a receipt (its
-- return code and text), kept with the invoice's rejected status so the
-- reason can be read after the form is closed.
ALTER TABLE NOTASAIDA ADD NFE_MENSAGEM VARCHAR(255);
