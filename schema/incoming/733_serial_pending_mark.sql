-- A serial number typed for an incoming item waits (NF_REGISTRO_ENTRADA 0)
-- until its invoice is saved. The mark tells whose invoice it waits for, so
-- two clerks' pending numbers, or an edit's new ones, never mix: the save
-- links, and the cancel removes, only the rows of its own mark.
CREATE GENERATOR GEN_SERIE_ENTRADA_PENDENTE;

ALTER TABLE CONTROLESERIE ADD CS_MARCA_ENTRADA INTEGER;

CREATE INDEX IX_CONTROLESERIE_MARCA ON CONTROLESERIE (CS_MARCA_ENTRADA);
