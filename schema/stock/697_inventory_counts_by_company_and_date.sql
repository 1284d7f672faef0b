-- The inventory counts of a company taken after a date (the outgoing
-- invoice's save asks whether one stops its items) are read by this index
-- alone, whatever the number of products or of other movements.
CREATE INDEX IX_EMD_EMPRESA_TIPO_DATA ON ESTOQUE_MOVIMENTO_DETALHE (CECODEMP, EMT_TIPO, EM_DATA);
