-- The quantity and values of a purchase order's item, which the product
-- registry lists among the product's open purchase orders.

ALTER TABLE ORDCITENS ADD IT_QUANTIDADE DOUBLE PRECISION;
ALTER TABLE ORDCITENS ADD IT_VLRUNITARIO DOUBLE PRECISION;
ALTER TABLE ORDCITENS ADD IT_VLRTOTAL DOUBLE PRECISION;
