-- The contacts of a client, as the supplier contacts are kept.
CREATE TABLE CLICONTATOS (
    CFCODIGO                       INTEGER NOT NULL,
    CC_REGISTRO                    INTEGER NOT NULL,
    CC_NOME                        VARCHAR(60),
    CC_TEL                         VARCHAR(15),
    CC_RAMAL                       VARCHAR(5),
    CC_EMAIL                       VARCHAR(70),
    CC_DATANASC                    DATE,
    CC_ENVIARBOLETO                VARCHAR(1) DEFAULT 'N',
    CC_ENVIARFATURA                VARCHAR(1) DEFAULT 'N',
    CONSTRAINT PK_CLICONTATOS PRIMARY KEY (CFCODIGO, CC_REGISTRO)
);
