-- The number of the purchase order an incoming item was imported from, as
-- the item grids show it beside the order key.
ALTER TABLE NOTAENTRADAITENS ADD OC_CODIGO INTEGER;
