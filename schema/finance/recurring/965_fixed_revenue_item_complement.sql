-- The free text that completes a fixed-revenue item's description on the
-- client's fatura ("product description  complement").
ALTER TABLE FIXOS_RECEITAS_ITENS
    ADD IT_COMPLEMENTO VARCHAR(50);
