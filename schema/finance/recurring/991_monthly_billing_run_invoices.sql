-- The invoices a billing run wrote, by company, month and due day. A later
-- run of the same month finds them here, whether or not the billing
-- operation gave them titles, and deletes them with everything they carry.
CREATE TABLE FIXOS_GERACAO_NOTAS (
    NF_REGISTRO    INTEGER NOT NULL,
    CECODEMP       VARCHAR(4) NOT NULL,
    GN_ANO         SMALLINT NOT NULL,
    GN_MES         SMALLINT NOT NULL,
    GN_DIA         SMALLINT NOT NULL,
    CFCODIGO       INTEGER NOT NULL,
    CONSTRAINT PK_FIXOS_GERACAO_NOTAS PRIMARY KEY (NF_REGISTRO)
);

CREATE INDEX IX_FIXOS_GERACAO_NOTAS_MES ON FIXOS_GERACAO_NOTAS (CECODEMP, GN_ANO, GN_MES);

-- The clean-up deletes the commissions of an invoice by its key (those of
-- a title have their index).
CREATE INDEX IX_COMISSAO_NOTA ON COMISSAO (NF_REGISTRO);
