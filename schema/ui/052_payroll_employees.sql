-- The payroll module's employees, as far as the shared forms read them.
CREATE TABLE FUNCIONARIOS (
    FU_REGISTRO                    INTEGER NOT NULL,
    CECODEMP                       VARCHAR(4),
    FU_CODIGO                      VARCHAR(6),
    FU_NOME                        VARCHAR(60),
    FU_NOMECOMPLETO                VARCHAR(80),
    FU_EMAILCOMERCIAL              VARCHAR(70),
    FU_SITUACAO                    VARCHAR(1),
    CONSTRAINT PK_FUNCIONARIOS PRIMARY KEY (FU_REGISTRO)
);
