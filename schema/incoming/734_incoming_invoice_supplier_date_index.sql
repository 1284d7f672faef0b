-- The month's figures of one supplier (the PIS/COFINS accumulation each save
-- reads) come by supplier and emission date instead of a scan of every
-- incoming invoice.
CREATE INDEX IX_NOTAENTRADA_FORNECEDOR_DATA ON NOTAENTRADA (CFCODIGO, NF_DTAEMISSAO);
