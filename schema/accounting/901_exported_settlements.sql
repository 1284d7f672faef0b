-- The settlements the text layouts and the worksheet gave out, line by
-- line, for the accounting integration: the other software keeps what it
-- was given, so a settlement cancelled after it was exported is reversed by
-- the next run of the month of its cancellation from these lines (each with
-- its sides swapped). A run that gives a settlement out again replaces the
-- lines of that settlement (type, title, settlement date); BE_MOMENTO is
-- when they were given, to tell an export made before a cancellation from
-- one made after it.

CREATE GENERATOR GEN_BAIXAS_EXPORTADAS;

CREATE TABLE BAIXAS_EXPORTADAS (
    BE_REGISTRO   INTEGER NOT NULL,
    BE_TIPO       CHAR(1) NOT NULL,
    TI_REGISTRO   INTEGER NOT NULL,
    BE_DTABAIXA   DATE NOT NULL,
    BE_LINHA      INTEGER NOT NULL,
    BE_LOTE       VARCHAR(10),
    BE_DOCUMENTO  VARCHAR(30),
    BE_DEBITO     VARCHAR(40),
    BE_CREDITO    VARCHAR(40),
    BE_VALOR      NUMERIC(15,2) NOT NULL,
    BE_MOMENTO    TIMESTAMP NOT NULL,
    CONSTRAINT PK_BAIXAS_EXPORTADAS PRIMARY KEY (BE_REGISTRO)
);

CREATE INDEX IX_BAIXAS_EXPORTADAS_BAIXA ON BAIXAS_EXPORTADAS (BE_TIPO, TI_REGISTRO, BE_DTABAIXA);
