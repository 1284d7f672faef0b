-- The receivable titles that made up a client's largest accumulation of
-- debt (see CLIENTES.DTAACUM and VALACUM), one row per title. The client's
-- financial record only reads them: nothing in this system writes them.
CREATE TABLE HISTACUM (
    CFCODIGO    INTEGER NOT NULL,
    TI_REGISTRO INTEGER NOT NULL,
    CONSTRAINT PK_HISTACUM PRIMARY KEY (CFCODIGO, TI_REGISTRO)
);
