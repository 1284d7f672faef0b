-- The date of a product's last purchase, which an invoice filled from an
-- import process sets with the purchase value (PR_VLRCOMPRA).
ALTER TABLE PRODUTOS
    ADD PR_DTAULTIMACOMPRA    TIMESTAMP;
