-- The billing run reads each client's fixed revenues and manual entries of
-- the month by client.
CREATE INDEX IX_FIXOS_RECEITAS_CLIENTE ON FIXOS_RECEITAS (CFCODIGO);
CREATE INDEX IX_CLITITAVULSO_CLIENTE_MES ON CLITITAVULSO (CFCODIGO, LA_ANOS, LA_MES);
