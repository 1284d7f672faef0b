-- Items of an outgoing invoice, and the invoice's other expenses.
ALTER TABLE NOTASAIDA ADD NF_VLROUTRASDESP DOUBLE PRECISION;

CREATE TABLE NOTASAIDAITENS (
    NF_REGISTRO                    INTEGER NOT NULL,
    IT_NUMERO                      INTEGER NOT NULL,
    IT_PRODUTO                     VARCHAR(13),
    PR_REGISTRO                    INTEGER,
    NO_REGISTRO                    INTEGER,
    DE_REGISTRO                    INTEGER,
    IT_DESCRICAO                   VARCHAR(40),
    IT_UNIDADE                     VARCHAR(3),
    IT_QUANTIDADE                  DOUBLE PRECISION,
    IT_VLRUNITARIO                 DOUBLE PRECISION,
    IT_VLRSUBTOTAL                 DOUBLE PRECISION,
    IT_VLRTOTAL                    DOUBLE PRECISION,
    IT_RTICMS                      VARCHAR(3),
    IT_RTIPI                       VARCHAR(3),
    IT_CEST                        VARCHAR(7),
    CONSTRAINT PK_NOTASAIDAITENS PRIMARY KEY (NF_REGISTRO, IT_NUMERO)
);
