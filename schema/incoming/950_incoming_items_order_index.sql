-- The invoice items that received an order's item, read when an order is
-- deleted and by the order portfolio.
CREATE INDEX IX_NOTAENTRADAITENS_PEDIDO ON NOTAENTRADAITENS (OC_REGISTRO, IT_CODIGO);
