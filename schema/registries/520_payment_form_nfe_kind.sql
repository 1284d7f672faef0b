-- The kind of payment an NF-e states for each payment form (layout 4.00
-- pag/detPag/tPag: 01 cash, 02 cheque, 03 credit card, 15 boleto, 99
-- other...). Empty means the form has no kind yet.
ALTER TABLE FORMAPAGTO ADD FO_NFE_TPAG VARCHAR(2);
