-- The highest number a company's invoices have reached, read before each new
-- invoice is numbered (the invoice import numbers one a record): a
-- descending index lets the engine take it from the index's first entry
-- instead of reading every invoice of the company.
CREATE DESCENDING INDEX IX_NOTASAIDA_NUMERO_DESC ON NOTASAIDA (CECODEMP, NF_NUMERO);
