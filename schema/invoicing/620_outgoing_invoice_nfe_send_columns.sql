-- The NF-e columns of an outgoing invoice that the signing and the sending
-- write besides the key, status, receipt, protocol and lot: the emission
-- type the invoice was signed under, and the name and content of the
-- sent-lot log file.
ALTER TABLE NOTASAIDA
    ADD NFE_TIPO_EMISSAO      INTEGER,
    ADD NFE_NOMEARQENVIO      VARCHAR(60),
    ADD NFE_XMLLOG            BLOB SUB_TYPE 1;
