-- The orders made from a quotation, found by it: the order generation counts
-- the items the quotation's orders already hold and looks for the supplier's
-- order to add to, which without it read the whole orders table.
CREATE INDEX IX_ORDCOMPRA_COTACAO ON ORDCOMPRA (CO_COTACAO);
