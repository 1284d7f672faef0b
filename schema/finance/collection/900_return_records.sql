-- The records of bank return files that settled a title or brought a bank
-- fee, so that a file read a second time settles and charges nothing again.
CREATE GENERATOR GEN_RETORNOCOBRANCA;

CREATE TABLE RETORNOCOBRANCA (
    RC_REGISTRO                    INTEGER NOT NULL,
    CT_REGISTRO                    INTEGER,
    RC_BANCO                       VARCHAR(3),
    RC_NOSSONUMERO                 VARCHAR(20),
    RC_DOCUMENTO                   VARCHAR(25),
    RC_OCORRENCIA                  VARCHAR(2),
    RC_DATAOCORRENCIA              DATE,
    RC_VALOR                       NUMERIC(15,2),
    RC_TARIFA                      NUMERIC(15,2),
    TI_REGISTRO                    INTEGER,
    MB_REGISTRO                    INTEGER,
    RC_DATAPROCESSO                TIMESTAMP,
    US_REGISTRO                    INTEGER,
    CONSTRAINT PK_RETORNOCOBRANCA PRIMARY KEY (RC_REGISTRO)
);

CREATE INDEX IX_RETORNOCOBRANCA_NUMERO ON RETORNOCOBRANCA (CT_REGISTRO, RC_NOSSONUMERO, RC_OCORRENCIA);
