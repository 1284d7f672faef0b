-- A supplier's bank accounts and the products it sells, and the birth date
-- of a supplier's contact.

ALTER TABLE FORCONTATOS ADD FC_DATANASC DATE;

-- FB_REGISTRO numbers the accounts within one supplier (1 for the first).
-- FB_CNJPJ holds the holder's CNPJ (14 digits) or CPF (11), digits only.
CREATE TABLE FORNCONTA (
    FB_REGISTRO                    INTEGER NOT NULL,
    CFCODIGO                       INTEGER NOT NULL,
    BC_CODIGO                      INTEGER NOT NULL,
    FB_NOME                        VARCHAR(40),
    FB_CNJPJ                       VARCHAR(14),
    FB_TIPO                        INTEGER DEFAULT 1,
    FB_AGENCIA                     VARCHAR(6),
    FB_AGENCIADIG                  VARCHAR(1),
    FB_CONTA                       VARCHAR(10),
    FB_DIG                         VARCHAR(2),
    CONSTRAINT PK_FORNCONTA PRIMARY KEY (FB_REGISTRO, CFCODIGO)
);

CREATE INDEX IX_FORNCONTA_FORNECEDOR ON FORNCONTA (CFCODIGO);

-- The supplier's own code (CODFORPRD) for one of our products.
CREATE TABLE FORPRDP (
    CFCODIGO                       INTEGER NOT NULL,
    PR_REGISTRO                    INTEGER NOT NULL,
    CODFORPRD                      VARCHAR(30),
    NF_REGISTRO                    INTEGER,
    CONSTRAINT PK_FORPRDP PRIMARY KEY (CFCODIGO, PR_REGISTRO)
);
